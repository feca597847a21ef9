#pragma once
// Index sorts shared by routing and automatic layout: in-place quicksorts with the middle
// element as pivot. Arrays of fewer than two elements are left as they are.
#include <cstdint>
#include <functional>

void SortIndexByIntDesc(int32_t* keys, int32_t* index, int32_t n);
void SortIndexByDoubleDesc(double* keys, int32_t* index, int32_t n);
// Ascending by key; equal keys ordered by compare(a, b) on the paired index values (1: a > b).
void SortIndexByIntCompare(int32_t* keys, const std::function<int(int32_t, int32_t)>& compare,
                           int32_t* index, int32_t n);
void SortIndexByKey(int32_t n, int32_t* index, const int32_t* keys);
void SortIndexByTwoKeys(int32_t n, int32_t* index, const int32_t* firstKeys, const int32_t* secondKeys);
