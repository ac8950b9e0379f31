// Anchors the windows library while it has no other source of its own.
namespace pelmora { void windowsLibraryAnchor() {} }
