#pragma once
// The part of a tool's metamodel that the head library finds by name: the event and command
// classes with their info, next, graphDiagram and element members, and two dialog command
// classes below D#Command. Built into the connected project through the metamodel-editing
// entries, as a tool's meta library does.
#include <cstdint>
#include <string_view>

namespace head::testing {

void buildToolMetamodel();

// Shorthands over the repository for the tests and the test libraries.
int32_t classId(std::u16string_view className);
int32_t createCommand(std::u16string_view className, std::u16string_view info = {});
void setInfo(int32_t objectId, std::u16string_view info);
std::u16string infoOf(int32_t objectId);
int32_t nextOf(int32_t commandId);
// Creates a command and queues it in the chain.
int32_t queueCommand(std::u16string_view className, std::u16string_view info = {});
// The same for a command about a diagram (its graphDiagram partner).
int32_t queueDiagramCommand(std::u16string_view className, int32_t diagramId);
int32_t createDiagram();
// The event object (at most one exists), or 0.
int32_t currentEvent();

}  // namespace head::testing
