#include "screens/prologue.h"

void show_prologue()
{
}
