#pragma once
#include <QObject>
#include <QString>

namespace platform::forms {

// The file-open dialog of a window definition: its filter ("description|pattern"), the folder
// it starts in, the name chosen last and its options.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    enum Option { ofHideReadOnly = 0x1, ofNoChangeDir = 0x2, ofEnableSizing = 0x4 };
    Q_DECLARE_FLAGS(Options, Option)

    TOpenDialog(const QString &name, QObject *parent);

    QString filter() const { return filter_; }
    void setFilter(const QString &filter) { filter_ = filter; }
    QString initialDir() const { return initialDir_; }
    void setInitialDir(const QString &dir) { initialDir_ = dir; }
    QString fileName() const { return fileName_; }
    void setFileName(const QString &name) { fileName_ = name; }
    Options options() const { return options_; }
    void setOptions(Options o) { options_ = o; }

private:
    QString filter_;
    QString initialDir_;
    QString fileName_;
    Options options_;
};

} // namespace platform::forms

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::forms::TOpenDialog::Options)
