#pragma once

#include <stdexcept>
#include <utility>

#include "kvx/api/UTF16String.h"

namespace KVX {

/// A request that cannot be answered; `what()` says why.
class GeneralException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Trouble with a file that does not end the run. It is reported in an event, not thrown.
class FileException {
public:
    enum class ReporterEnum { kUnknown = 0, kProducer = 2 };
    enum class ErrorCodeEnum { kUnknown = 0, kFileNotFound = 1 };

    ReporterEnum Reporter() const { return reporter_; }
    const UTF16String& FileName() const { return fileName_; }
    ErrorCodeEnum ErrorCode() const { return errorCode_; }

    void SetReporter(ReporterEnum reporter) { reporter_ = reporter; }
    void SetFileName(UTF16String fileName) { fileName_ = std::move(fileName); }
    void SetErrorCode(ErrorCodeEnum errorCode) { errorCode_ = errorCode; }

private:
    ReporterEnum reporter_ = ReporterEnum::kUnknown;
    UTF16String fileName_;
    ErrorCodeEnum errorCode_ = ErrorCodeEnum::kUnknown;
};

}  // namespace KVX
