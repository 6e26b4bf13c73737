/*
 * Hosts OpenGL output in a GTK drawing area and passes painting and mouse events on to the surface
 * component. The widget gets a GL visual before it is realised, because an X window cannot change
 * its visual later. MakeCurrent realises the widget and creates the context when needed, and
 * SwapBuffers works only once that has happened. The context is dropped when the widget is
 * unrealised, and the next MakeCurrent builds a new one for the new X window.
 */
#include "ui/gl_surface.h"

#include <string>

#include "model/log.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "view/glx_context.h"
#include "view/glx_visual.h"

// The GDK functions that trade X handles live in gdkx.h, which would bring in Xlib; only
// view/glx* may include that, so they are declared here as GDK 2 exports them.
extern "C" {
// Only pointers to the display pass through here, so the tag is enough. With C linkage a wrong
// signature would still link, so these must match GDK's exactly; X ids and visual ids are unsigned
// long.
struct _XDisplay;
_XDisplay* gdk_x11_display_get_xdisplay(GdkDisplay* display);
unsigned long gdk_x11_drawable_get_xid(GdkDrawable* drawable);
GdkVisual* gdk_x11_screen_lookup_visual(GdkScreen* screen, unsigned long visualId);
}

namespace kavrino::ui::gtk2 {

namespace {

// GDK numbers the buttons 1 left, 2 middle and 3 right; whatever is not 2 or 3 is reported as
// Left.
TMouseButton ButtonOf(guint button) {
  return button == 3   ? TMouseButton::Right
         : button == 2 ? TMouseButton::Middle
                       : TMouseButton::Left;
}

// The drawing area's window takes the GL frame's visual, which the default one may lack.
void UseGlVisual(GtkWidget* area) {
  std::string error;
  // An id of 0 means that no visual was chosen.
  const unsigned long id =
      ChooseGlxVisual(gdk_x11_display_get_xdisplay(gtk_widget_get_display(area)), error);
  GdkVisual* visual = id ? gdk_x11_screen_lookup_visual(gtk_widget_get_screen(area), id) : nullptr;
  if (!visual) {
    // With an empty error text the failure is put down to the GDK lookup. The area then keeps its
    // default visual.
    Log("OGL ERROR: ", error.empty() ? "GDK does not know the GL visual" : error);
    return;
  }
  GdkColormap* colormap = gdk_colormap_new(visual, FALSE);
  gtk_widget_set_colormap(area, colormap);
  // The widget holds its own reference to the colormap.
  g_object_unref(colormap);
}

// A realised drawing area without GTK's double buffering; the GLX context on its X window
// is made at the first MakeCurrent.
class GLSurfacePeer : public Peer, public TGLSurfacePeer {
 public:
  explicit GLSurfacePeer(TGLSurface& surface)
      : Peer(surface, gtk_drawing_area_new(), nullptr, nullptr), surface_(surface) {
    UseGlVisual(outer_);
    // GTK would otherwise send painting to an off-screen pixmap and copy it over the GL picture.
    gtk_widget_set_double_buffered(outer_, FALSE);
    gtk_widget_set_can_focus(outer_, TRUE);
    // A drawing area does not ask for these events by default, and the handlers below would stay
    // silent without them.
    gtk_widget_add_events(outer_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                      GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK |
                                      GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK);
    g_signal_connect(outer_, "expose-event", G_CALLBACK(OnExpose), this);
    g_signal_connect(outer_, "button-press-event", G_CALLBACK(OnPress), this);
    g_signal_connect(outer_, "button-release-event", G_CALLBACK(OnRelease), this);
    g_signal_connect(outer_, "motion-notify-event", G_CALLBACK(OnMotion), this);
    g_signal_connect(outer_, "enter-notify-event", G_CALLBACK(OnEnter), this);
    g_signal_connect(outer_, "leave-notify-event", G_CALLBACK(OnLeave), this);
    g_signal_connect(outer_, "scroll-event", G_CALLBACK(OnScroll), this);
    // Runs before GTK's default handler destroys the X window, so the context goes while its
    // window still exists.
    g_signal_connect_swapped(outer_, "unrealize",
                             G_CALLBACK(+[](GLSurfacePeer* p) { p->context_.reset(); }), this);
    SyncAll();
  }

  ~GLSurfacePeer() override { context_.reset(); }

  // Answers false, after logging any GL error, when the widget cannot be realised or the context
  // cannot be made or made current. A failed creation leaves context_ null, so the next call tries
  // again.
  bool MakeCurrent() override {
    if (!context_) {
      // The X window whose id the context needs exists only after realising.
      gtk_widget_realize(outer_);
      if (!gtk_widget_get_realized(outer_)) return false;
      std::string error;
      void* display = gdk_x11_display_get_xdisplay(gtk_widget_get_display(outer_));
      context_ = TGlxContext::Create(display, gdk_x11_drawable_get_xid(outer_->window), error);
      if (!context_) {
        Log("OGL ERROR: ", error);
        return false;
      }
    }
    std::string error;
    if (context_->MakeCurrent(error)) return true;
    Log("OGL ERROR: ", error);
    return false;
  }

  void SwapBuffers() override {
    // Before the first successful creation there is nothing to swap.
    if (context_) context_->SwapBuffers();
  }

 private:
  static gboolean OnExpose(GtkWidget*, GdkEventExpose*, gpointer self) {
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    NativeCall(&surface, [&] { surface.NativePaint(); });
    return TRUE;
  }

  // A double click arrives as press, release, press, double press. The first press is reported
  // plainly, the second is dropped, and the double press is reported with ssDouble.
  static gboolean OnPress(GtkWidget* w, GdkEventButton* e, gpointer self) {
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    TShiftState shift = ShiftFromGdk(e->state);
    if (e->type == GDK_BUTTON_PRESS) {
      // GDK queues the double-click event right behind the second press: that press is
      // reported once, as the double click.
      GdkEvent* next = gdk_event_peek();
      bool doubleFollows = next && next->type == GDK_2BUTTON_PRESS;
      // gdk_event_peek returns a copy, which the caller has to free.
      if (next) gdk_event_free(next);
      if (doubleFollows) return TRUE;
      gtk_widget_grab_focus(w);
    } else if (e->type == GDK_2BUTTON_PRESS) {
      shift |= ssDouble;
    } else {
      // A triple press ends here; the third plain press before it has been reported already.
      return TRUE;
    }
    NativeCall(&surface,
               [&] { surface.NativeMouseDown(ButtonOf(e->button), shift, int(e->x), int(e->y)); });
    return TRUE;
  }

  static gboolean OnRelease(GtkWidget*, GdkEventButton* e, gpointer self) {
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    NativeCall(&surface, [&] {
      // GDK's state is the one just before the event, so it still has the released button down.
      surface.NativeMouseUp(ButtonOf(e->button), ShiftFromGdk(e->state), int(e->x), int(e->y));
    });
    return TRUE;
  }

  static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer self) {
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    NativeCall(&surface,
               [&] { surface.NativeMouseMove(ShiftFromGdk(e->state), int(e->x), int(e->y)); });
    return TRUE;
  }

  static gboolean OnEnter(GtkWidget*, GdkEventCrossing*, gpointer self) {
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    NativeCall(&surface, [&] { surface.NativeMouseEnter(); });
    return FALSE;
  }

  static gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer self) {
    // Crossings caused by a grab starting or ending are no move of the pointer.
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    if (e->mode == GDK_CROSSING_NORMAL || e->mode == GDK_CROSSING_UNGRAB)
      NativeCall(&surface, [&] { surface.NativeMouseLeave(); });
    return FALSE;
  }

  static gboolean OnScroll(GtkWidget*, GdkEventScroll* e, gpointer self) {
    // Sideways scrolling is left to the parent widgets, as NativeWheel knows only up and not up.
    if (e->direction != GDK_SCROLL_UP && e->direction != GDK_SCROLL_DOWN) return FALSE;
    auto& surface = static_cast<GLSurfacePeer*>(self)->surface_;
    NativeCall(&surface, [&] {
      surface.NativeWheel(e->direction == GDK_SCROLL_UP, ShiftFromGdk(e->state), int(e->x),
                          int(e->y));
    });
    return TRUE;
  }

  TGLSurface& surface_;
  // Null until MakeCurrent creates it, and again after the widget is unrealised.
  std::unique_ptr<TGlxContext> context_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeGLSurfacePeer(TGLSurface& surface) {
  return std::make_unique<GLSurfacePeer>(surface);
}

}  // namespace kavrino::ui::gtk2
