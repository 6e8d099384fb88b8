// Our own definitions of IBM MQ's interface: types, structures with their
// default values, option constants, PCF structures, the MQI calls, and the
// catalogues of reasons, commands, parameters and attribute values.
#pragma once
#include "mqi/types.h"
#include "mqi/md.h"
#include "mqi/od.h"
#include "mqi/gmo.h"
#include "mqi/pmo.h"
#include "mqi/cno.h"
#include "mqi/cd.h"
#include "mqi/pcf.h"
#include "mqi/functions.h"
#include "mqi/reasons.h"
#include "mqi/commands.h"
#include "mqi/parameters.h"
#include "mqi/values.h"
