// The roles screen readers hear where Qt's guess from a widget's class would mislead them.
#pragma once

namespace zp {

// Installs, once for the run, the roles of the window, its tool bar and the score display.
void InstallAccessibleRoles();

} // namespace zp
