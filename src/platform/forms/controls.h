#pragma once

// Forms and all standard controls, for the header of a form class.

#include "platform/forms/controls/buttons.h"
#include "platform/forms/controls/combo_box.h"
#include "platform/forms/controls/edits.h"
#include "platform/forms/controls/graphic_controls.h"
#include "platform/forms/controls/page_control.h"
#include "platform/forms/controls/panel.h"
#include "platform/forms/controls/progress_bar.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/timer.h"
