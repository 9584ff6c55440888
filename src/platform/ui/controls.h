// Everything that an ordinary window needs. Grids, trees, calendars, workers and the canvas have their own headers.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
