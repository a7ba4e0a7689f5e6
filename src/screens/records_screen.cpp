#include "screens/records_screen.h"

void show_records()
{
}
