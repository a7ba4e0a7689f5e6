#include "app/asset_folder.h"

#include "platform/files.h"

#include <string>

namespace {

bool holds_assets(const std::string& folder)
{
    return folder_exists((folder + "graphics").c_str()) && folder_exists((folder + "sounds").c_str());
}

}

bool find_asset_folder(std::string& why)
{
    if (holds_assets("")) {
        set_asset_folder("");
        return true;
    }
    const std::string beside = executable_folder();
    if (!beside.empty() && holds_assets(beside)) {
        set_asset_folder(beside);
        return true;
    }
    why = "cannot find the game's graphics/ and sounds/ folders, neither in the working folder "
          "nor beside the program";
    if (!beside.empty())
        why += " in " + beside;
    return false;
}
