#pragma once

// Scene units in a metre, by the host's master unit alone: its multiplier is ignored.
float UnitsPerMeter();
