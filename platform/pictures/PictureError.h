#pragma once
#include <stdexcept>

namespace platform::pictures {

// A picture that cannot be read or decoded; what() says why.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::pictures
