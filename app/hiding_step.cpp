/*
 * Wraps a hiding function as a single runner step, carries the reason of a failure out of it
 * through a local string, and reports that reason once RunProcedures has returned.
 */
#include "app/hiding_step.h"

#include <utility>

#include "app/graph_commands.h"
#include "session/step.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

void RunHidingStep(TCommandHost& host, TWorkSpace& ws, std::string caption,
                   std::function<void(TWorkSpace&)> hide) {
  std::string failure;
  TStepOf<TWorkSpace*, std::string> step{
      std::move(caption), [&ws] { return &ws; },
      [hide = std::move(hide)](TWorkSpace* const& in) { return HideOrRestore(*in, hide); },
      [&failure](std::string& reason) { failure = std::move(reason); }};
  if (!host.Runner().RunProcedures({std::move(step)}, [&host] { host.AfterGraphChanged(); }))
    return;
  // An empty reason means the hiding went through; a stopped run shows no message.
  if (!failure.empty() && !host.Runner().Stopped())
    MessageDlg("", failure, TMsgDlgType::Error, mbOK);
}

}  // namespace kavrino
