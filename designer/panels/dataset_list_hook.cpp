/*
 * Defines the one shared hook, which stays empty until a builder is assigned.
 */
#include "designer/panels/dataset_list_hook.h"

TDataSetListHook DataSetListHook;
