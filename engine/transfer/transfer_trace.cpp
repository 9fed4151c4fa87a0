/*
 * Holds the one installed observer in a file-level pointer, and formats each diagnostic into
 * gErrBuf before passing it on.
 */
#include "engine/transfer/transfer_trace.h"

#include <cstdarg>
#include <cstdio>

#include "engine/foundation/feature_bits.h"

namespace {

TransferObserver* gObserver = nullptr;

}  // namespace

void SetTransferObserver(TransferObserver* observer) { gObserver = observer; }

TransferObserver* InstalledTransferObserver() { return gObserver; }

void ReportTransferDiagnostic(char const* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // Text longer than kErrBufSize is cut to fit, and the observer gets the cut text.
    std::vsnprintf(gErrBuf, kErrBufSize, format, arguments);
    va_end(arguments);
    if (gObserver != nullptr) gObserver->Diagnostic(gErrBuf);
}
