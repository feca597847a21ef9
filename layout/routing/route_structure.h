#pragma once
// The routing structure of a diagram whose lengths are doubled already.
class GDiagram;
class traserect;

// Every node and support of the diagram as an obstacle; the caller deletes it (DoneRouteStruct).
traserect* BuildRouteStruct(GDiagram& diagram);
