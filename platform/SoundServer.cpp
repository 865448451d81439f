#include "platform/SoundServer.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>

#include <chrono>

namespace belvarin {

std::string SoundServerUnreachable()
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return "the sound server library could not start";
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Belvarin");
    std::string why;
    if (!context) {
        why = "the sound server library could not start";
    } else if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        why = pa_strerror(pa_context_errno(context));
    } else {
        // A local server answers at once; one that does not within the time counts as gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
                break;
            if (!PA_CONTEXT_IS_GOOD(state)) {
                why = pa_strerror(pa_context_errno(context));
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                why = "the sound server does not answer";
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
