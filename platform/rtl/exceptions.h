/*
 * Gives callers a hierarchy to catch by: a handler for a base class also takes the classes derived
 * from it, so the more specific handler must stand first. The message is held once, in the root
 * class, and is read through Message() or what(). The macro stamps out classes that add nothing
 * but a type, while EAbort is written out because it also needs a default message.
 */
#pragma once
// The exception classes of the class library. Every failure the program
// raises derives from Exception and carries a message meant for the user.
#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // The reference is good only as long as the exception object and shows the new text after
  // SetMessage, which can leave a pointer taken from what() dangling.
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The inherited constructor takes the message. The expansion ends without a semicolon, so each use
// supplies its own.
#define FOLIAN_EXCEPTION(Name, Base) \
  class Name : public Base {         \
   public:                           \
    using Base::Base;                \
  }

// The silent exception: unwinds without a message being shown.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  using Exception::Exception;
};
[[noreturn]] inline void Abort() { throw EAbort(); }

FOLIAN_EXCEPTION(EConvertError, Exception);
FOLIAN_EXCEPTION(EListError, Exception);
FOLIAN_EXCEPTION(EStringListError, Exception);
FOLIAN_EXCEPTION(EInOutError, Exception);
FOLIAN_EXCEPTION(EOutOfMemory, Exception);
FOLIAN_EXCEPTION(EInvalidOperation, Exception);
FOLIAN_EXCEPTION(EInvalidPointer, Exception);
FOLIAN_EXCEPTION(EOSError, Exception);

FOLIAN_EXCEPTION(EMathError, Exception);
FOLIAN_EXCEPTION(EInvalidOp, EMathError);
FOLIAN_EXCEPTION(EZeroDivide, EMathError);
FOLIAN_EXCEPTION(EOverflow, EMathError);
FOLIAN_EXCEPTION(EUnderflow, EMathError);

FOLIAN_EXCEPTION(EIntError, Exception);
// Integer division errors sit under EIntError, so a handler for EMathError does not catch them; it
// catches EZeroDivide.
FOLIAN_EXCEPTION(EDivByZero, EIntError);
FOLIAN_EXCEPTION(ERangeError, EIntError);
FOLIAN_EXCEPTION(EIntOverflow, EIntError);

FOLIAN_EXCEPTION(EStreamError, Exception);
FOLIAN_EXCEPTION(EFCreateError, EStreamError);
FOLIAN_EXCEPTION(EFOpenError, EStreamError);
FOLIAN_EXCEPTION(EFilerError, EStreamError);
FOLIAN_EXCEPTION(EReadError, EFilerError);
FOLIAN_EXCEPTION(EWriteError, EFilerError);
FOLIAN_EXCEPTION(EClassNotFound, EFilerError);
FOLIAN_EXCEPTION(EMethodNotFound, EFilerError);
FOLIAN_EXCEPTION(EInvalidImage, EFilerError);
FOLIAN_EXCEPTION(EParserError, Exception);

FOLIAN_EXCEPTION(EComponentError, Exception);
FOLIAN_EXCEPTION(EPropertyError, Exception);
FOLIAN_EXCEPTION(EResNotFound, Exception);
FOLIAN_EXCEPTION(ERegistryException, Exception);

FOLIAN_EXCEPTION(EInvalidGraphic, Exception);
FOLIAN_EXCEPTION(EInvalidGraphicOperation, Exception);
FOLIAN_EXCEPTION(EOutOfResources, Exception);
FOLIAN_EXCEPTION(EPrinter, Exception);

FOLIAN_EXCEPTION(EDatabaseError, Exception);
