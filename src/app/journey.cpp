#include "app/journey.h"

void run_journey()
{
}
