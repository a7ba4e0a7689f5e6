#pragma once
#include "core/settings.h"
// The player's choices take effect at once, while the game runs.

// Applies what differs from before to after: the texts' language, the volumes, the display.
void apply_setting_change(const Settings& before, const Settings& after);
// The language a language setting gives on this system, as the texts use it.
void apply_language(const std::string& setting);
