#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/menus/TessaroCreditsPage.h"

namespace tessaro {

/// The credits page sends nothing but its header's navigation, which the base relays.
class CreditsPageMediator final : public PageMediator<TessaroCreditsPage> {};

}  // namespace tessaro
