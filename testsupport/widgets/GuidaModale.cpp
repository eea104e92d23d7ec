// Driving the next modal dialog through the one driver of the dialog tests.
#include "GuidaModale.h"

#include "platform/tests/GuidaDialoghi.h"

namespace TestSupport {

void GuidaProssimoModale(std::function<void(QWidget *)> guida)
{
    GuidaDialoghi::ProssimoModale(std::move(guida));
}

} // namespace TestSupport
