/*
 * Loads one object, passes it to the callback even when the read reports a fault, and turns the
 * outcome into an exit status.
 */
#include "run_on_input.h"

#include <ostream>

#include "fault_report.h"
#include "input.h"
#include "reader.h"
#include "usage.h"

namespace katalog {

int RunOnInput(const std::string& file, bool WantColor, std::ostream& err, const InputUse& use) {
    Scene scene;
    std::optional<ReadFault> fault;
    try {
        fault = LoadInput(scene, file, WantColor);
    } catch (const OpenError& error) {
        return ReportFailure(err, error.what());
    }
    // The callback's own failure wins, and the fault line is then not written.
    if (const int used = use(scene, fault); used != ExitClean) return used;
    if (!fault) return ExitClean;
    err << FaultLine(file, *fault);
    return ExitFaulty;
}

}  // namespace katalog
