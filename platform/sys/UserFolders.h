#pragma once
// The user's own folders: the base folders named by the XDG variables and folders inside them that
// only the user may enter.
#include <string>

// The value of environment variable `name` when it is an absolute path, otherwise empty.
std::string AbsolutePathFrom(const char* name);

// The program's own folder inside the user's state or cache folder.
inline constexpr const char kOwnFolderName[] = "rz4-vup";

// The user's base folder named by environment variable `variable` when it holds an absolute path,
// otherwise `homeDefault` (such as "/.local/state") under the home folder; empty when neither is
// known.
std::string UserBaseFolder(const char* variable, const char* homeDefault);

// Empty when `folder` is a folder of this user that nobody else may write into (a symbolic link
// counts only when `followLink`); otherwise why it is not.
std::string OwnFolderProblem(const std::string& folder, bool followLink);

// Makes `folder` and the folders above it that are missing, each open to the user alone; 0 or the
// errno of the first that cannot be made.
int MakeFolders(const std::string& folder);

// "<XDG_STATE_HOME>/rz4-vup/<subfolder>" (default base ~/.local/state), made when missing and
// open to the user alone (mode 0700, also when it was made wider before); empty with the reason in
// `problem` when there is no such folder of this user.
std::string PrivateStateFolder(const std::string& subfolder, std::string& problem);
