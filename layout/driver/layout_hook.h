#pragma once
// Lets a test break into a layout run right after a component has been laid out, to see that a
// failure there leaves the diagram as it was. Null (the default) does nothing.
class GDiagram;

using ComponentLaidOutHook = void (*)(GDiagram& component);
void SetComponentLaidOutHook(ComponentLaidOutHook hook);
