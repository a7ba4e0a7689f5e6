#include "platform/port.h"

#include <cstdlib>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A variable that is unset, empty or relative counts as not set, as the XDG rules say.
std::string absolute_variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

// Makes each missing folder of an absolute path, private to the player as XDG asks.
void make_folders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

}

std::string config_folder()
{
    std::string base = absolute_variable("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = absolute_variable("HOME");
        if (home.empty()) {
            const passwd* entry = ::getpwuid(::getuid());
            if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
                return "";
            home = entry->pw_dir;
        }
        base = home + "/.config";
    }
    const std::string folder = base + "/orvandel";
    make_folders(folder);
    return folder;
}
