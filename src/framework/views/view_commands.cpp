/*
 * Tests the view after the wait, since its root may be destroyed meanwhile.
 */
#include "framework/views/view_commands.h"

Routine PIPELINE_DELAY_SHOW::iPipeline() {
  co_await WaitSeconds(delay);
  if (view) view->Show();
}
