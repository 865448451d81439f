#include "platform/SoundServer.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>

#include <chrono>

namespace belvarin {

std::optional<SoundCause> SoundServerUnreachable()
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return SoundCause{SoundProblem::ServerLibraryFailed, {}};
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Belvarin");
    std::optional<SoundCause> why;
    if (!context) {
        why = SoundCause{SoundProblem::ServerLibraryFailed, {}};
    } else if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        why = SoundCause{SoundProblem::ServerGone, pa_strerror(pa_context_errno(context))};
    } else {
        // A local server answers at once; one that does not within the time counts as gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
                break;
            if (!PA_CONTEXT_IS_GOOD(state)) {
                why = SoundCause{SoundProblem::ServerGone, pa_strerror(pa_context_errno(context))};
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                why = SoundCause{SoundProblem::ServerSilent, {}};
                break;
            }
            pa_mainloop_prepare(loop, 50000);
            pa_mainloop_poll(loop);
            pa_mainloop_dispatch(loop);
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return why;
}

} // namespace belvarin
