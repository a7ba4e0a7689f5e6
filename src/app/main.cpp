#include "app/game.h"

int main()
{
    // The command line is ignored.
    return run_game();
}
