// The framework's one ordinary error class: a message for the user.
#pragma once
#include <exception>
#include <string>

namespace fw {

class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return "fw::Exception"; }

private:
    std::wstring message_;
};

}  // namespace fw
