// Precompiled for the test binaries (BEADS_PCH): GoogleTest and the library headers.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_pch.h"
