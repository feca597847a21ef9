#pragma once
// The layout library: one include for everything a host needs.
#include "darvik/diagram.h"
#include "darvik/error.h"
#include "darvik/objects.h"
#include "darvik/values.h"
