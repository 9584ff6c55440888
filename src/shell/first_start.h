#pragma once

namespace shell {

/// Sets `nutzerordner` and provides it with the settings file and the data files that it lacks. After a newer version
/// has been installed, the user is asked whether the data files stay. A folder that cannot be made or written is no
/// error: the program then runs on what came with it. What an earlier run left half written is removed.
void setUpUserFolder();

}  // namespace shell
