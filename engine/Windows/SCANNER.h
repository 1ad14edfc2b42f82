// Records shared by the engine's command set and its transport.
#pragma once

#include <devicecodes/CommandRecords.h>
#include <toolbox/MacTypes.h>

