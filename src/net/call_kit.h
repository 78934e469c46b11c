// What a server call needs: the bases and the operations.
#pragma once

#include "net/calls/call_bases.h"
#include "net/rest/api_rest.h"
