#pragma once
#include <QString>
#include <stdexcept>

namespace platform::scene {

// A failure of the scene graph that the program may show to the user (a texture file that is
// missing or unreadable); what() holds the message in UTF-8.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace platform::scene
