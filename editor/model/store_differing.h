#pragma once
// Stores a value that differs from the field's; answers whether it differed. The style
// copies mark their targets by what actually changed.
template <typename T>
bool StoreDiffering(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
