#pragma once

// Everything that a screen or pop-up is built from.
#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "content/ui/motion.h"
#include "content/ui/pop_up_frame.h"
