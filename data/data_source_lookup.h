#pragma once
// Finding the data source that shows a dataset.
class TDataSet;
class TDataSource;

// The first TDataSource among the components of the dataset's owner whose
// DataSet is that dataset; null when there is none (or no dataset).
TDataSource* FindDataSource(const TDataSet* dataSet);
