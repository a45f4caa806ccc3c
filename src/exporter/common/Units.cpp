/*
 * Looks up the scene units in a metre by the host's master unit type, whose numbers are the
 * table's indices. A type outside the table counts as 1.
 */
#include "common/Units.h"

#include "max/Interface.h"

float UnitsPerMeter()
{
    // Inch, foot, mile, millimetre, centimetre, metre, kilometre.
    constexpr float byUnitType[] = {39.370079f, 3.28084f, 1 / 1609.344f, 1000, 100, 1, 0.001f};
    int type = 0;
    float multiplier = 0;
    GetMasterUnitInfo(&type, &multiplier);
    return type >= 0 && type < std::ssize(byUnitType) ? byUnitType[type] : 1;
}
