#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/windows/utf16.h"

#include <string>

#include <windows.h>
#include <shlobj.h>

namespace {

// The player's own folder, %APPDATA%\orvandel, where their data outlives replacing the
// game folder with a newer one; made when missing. Empty when Windows has none.
std::wstring player_folder()
{
    wchar_t* roaming = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming) != S_OK) {
        CoTaskMemFree(roaming);
        return L"";
    }
    const std::wstring folder = std::wstring(roaming) + L"\\orvandel";
    CoTaskMemFree(roaming);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}

// The records go there; where Windows has no such folder at all, they stay in the working
// folder. The pictures, sounds and font are then found by the full path of the folder they
// were in. A file of that name: the records go nowhere else, and the player is told.
void enter_player_folder()
{
    const std::wstring folder = player_folder();
    if (folder.empty())
        return;
    const std::string assets = asset_path("");
    const std::wstring relative = utf16(assets.empty() ? "." : assets);
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(relative.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return;
    std::string absolute = utf8(std::wstring(full, length));
    if (absolute.back() != '\\' && absolute.back() != '/')
        absolute += '\\';
    set_asset_folder(absolute);
    if (SetCurrentDirectoryW(folder.c_str()))
        return;
    set_player_folder(utf8(folder) + "\\");
    say_records_not_kept(utf8(folder));
}

// The settings file sits beside the records' folder.
std::string config_folder() { return utf8(player_folder()); }

const char* player_files_help()
{
    return "Records and settings: %APPDATA%\\orvandel\\ (save_data\\ and settings.txt).\n";
}
