#include "app/Root.h"

#include "app/MainContext.h"
#include "app/modules/pagecontroller/PageEvent.h"

#include <utility>

namespace tessaro {

Root::Root(Environment environment) : _environment(std::move(environment)) {
    addEventListener(ADDED_TO_STAGE, this, &Root::createContext);
}

Root::~Root() = default;

void Root::dispose() {
    // The views go first, since they borrow from the context's texture factories.
    if (_context) {
        _context->eventBus().dispatchEvent(PageEvent(PageEvent::DESTROY_PAGE));
    }
    disposeChildren();
    _context.reset();
    Sprite::dispose();
}

void Root::createContext() {
    removeEventListeners(ADDED_TO_STAGE, this);
    _context = std::make_unique<MainContext>(*this, _environment);
    _context->startup();
}

}  // namespace tessaro
