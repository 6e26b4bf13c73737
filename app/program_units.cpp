/*
 * Fills the process-wide registries and hooks at start and empties them at the end. The hooks let
 * the picture export and the workspaces call into the drawing and layout code without depending on
 * it directly. On the way out they are reset first, before the plug-in libraries and registries
 * they could lead to are gone.
 */
#include "app/program_units.h"

#include "files/graph_formats.h"
#include "files/picture_export.h"
#include "files/picture_hooks.h"
#include "files/plugin_loader.h"
#include "files/svg_export.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/path_layout.h"
#include "view/picture_render.h"
#include "view/run_layout.h"
#include "view/screen_to_world.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {

void InitializeUnits() {
  RegisterSpringLayout();
  RegisterSlowLayout();
  RegisterPathLayout();
  RegisterPictureFormats();
  RegisterBuiltInGraphFormats();
  RegisterSvgFormats();
  // The exports draw as the view does.
  PictureHooks.Render = RenderPicture;
  InstallLayoutHooks(WorkSpaceHooks);
  InstallPickingHooks(WorkSpaceHooks);
}

void FinalizeUnits() {
  WorkSpaceHooks = TWorkSpaceHooks{};
  PictureHooks = TPictureHooks{};
  UnloadPlugins();
  FreeRegistries();
  CloseLog();
}

}  // namespace kavrino
