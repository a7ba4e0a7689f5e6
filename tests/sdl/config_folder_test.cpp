// Where the player's settings live on Linux, and that the folder is made when missing.
#include "platform/files.h"
#include "sdl_test_support.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

bool is_folder(const std::string& path)
{
    // stat follows links, so a link to a folder counts too; a missing path gives false.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST(ConfigFolder, XdgConfigHomeElseHomeDotConfigMadeWhenMissing)
{
    const std::string root = make_temp_folder();
    const char* saved_xdg = std::getenv("XDG_CONFIG_HOME");
    const char* saved_home = std::getenv("HOME");
    // Copied now, as setenv may overwrite what getenv pointed to. Afterwards the pointers serve
    // only to tell whether the variable was set.
    const std::string old_xdg = saved_xdg ? saved_xdg : "";
    const std::string old_home = saved_home ? saved_home : "";
    const struct {
        const char* name;
        const char* xdg;  // nullptr: unset
        std::string expected;
    } cases[] = {
        {"set", "/xdg/deeper", root + "/xdg/deeper/orvandel"},
        {"unset", nullptr, root + "/home/.config/orvandel"},
        {"empty counts as unset", "", root + "/home/.config/orvandel"},
        {"relative counts as unset", "relative/config", root + "/home/.config/orvandel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("HOME", (root + "/home").c_str(), 1);
        // Only a path starting with a slash is put under root; the empty and the relative one go
        // in as they are, since root in front would make them absolute.
        if (!c.xdg)
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", *c.xdg == '/' ? (root + c.xdg).c_str() : c.xdg, 1);
        // EXPECT, not ASSERT: a failed case must still reach the restoring below.
        EXPECT_EQ(config_folder(), c.expected);
        EXPECT_TRUE(is_folder(c.expected)) << "made, with every folder above it";
    }
    // A variable that was unset is unset again, not left empty.
    saved_xdg ? setenv("XDG_CONFIG_HOME", old_xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    saved_home ? setenv("HOME", old_home.c_str(), 1) : unsetenv("HOME");
    remove_folder(root);
}

}
