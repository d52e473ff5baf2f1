/*
 * Holds the shell's program-wide globals; each starts zero, false or empty until start-up fills
 * it.
 */
#include "shell/shell_state.h"

namespace norva {

DocumentCollection gDocuments;
std::string gActiveKey;
bool gNavLock = false;
std::string PrnWorkDir;
std::string PrnStyleDir;
int32_t gProgressFrom = 0;
int32_t gProgressTo = 0;
bool gKutaiSunpOpen = false;
PrinterSettingsRec gPrinterSettings;

}  // namespace norva
