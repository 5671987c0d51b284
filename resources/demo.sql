-- The demo database: an invented small garden-supply business. Every name,
-- address and figure below is made up. Repetitive rows are generated with
-- recursive common table expressions so the script stays small.

CREATE TABLE COUNTRY (
  Name VARCHAR(24) NOT NULL PRIMARY KEY,
  Capital VARCHAR(24),
  Continent VARCHAR(24),
  Area FLOAT,
  Population INTEGER
);
INSERT INTO COUNTRY VALUES
  ('Arvenia', 'Port Linnet', 'North Ostra', 412000, 18400000),
  ('Belmora', 'Casquel', 'North Ostra', 96500, 7200000),
  ('Corvallo', 'San Idrio', 'South Ostra', 1280400, 41700000),
  ('Dunmere', 'Halvick', 'Nordland', 58200, 3100000),
  ('Estravia', 'Mirador', 'South Ostra', 730100, 22900000),
  ('Feldenmark', 'Oberhain', 'Nordland', 211000, 15600000),
  ('Galdoria', 'Tesserine', 'Meridia', 344800, 27300000),
  ('Hollowmere', 'Wrenfield', 'Nordland', 24300, 1400000),
  ('Isparo', 'Calavera', 'Meridia', 505500, 33800000),
  ('Jandoria', 'Kessu', 'Far Reach', 1920000, 88200000),
  ('Kestrava', 'Ulmsk', 'Far Reach', 640700, 12600000),
  ('Lunaris', 'Selenne', 'Isles', 7100, 640000);

CREATE TABLE VENDORS (
  VendorNo INTEGER NOT NULL PRIMARY KEY,
  VendorName VARCHAR(30),
  Address1 VARCHAR(30),
  City VARCHAR(20),
  Zip VARCHAR(10),
  Country VARCHAR(24),
  Phone VARCHAR(15),
  Preferred BOOLEAN
);
INSERT INTO VENDORS
WITH RECURSIVE
  n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19),
  first(k, w) AS (VALUES (0, 'Alder'), (1, 'Birch'), (2, 'Cedar'), (3, 'Elm'), (4, 'Fern'),
                         (5, 'Hazel'), (6, 'Juniper'), (7, 'Larch'), (8, 'Maple'), (9, 'Rowan')),
  second(k, w) AS (VALUES (0, 'Garden Supply'), (1, 'Tool Works'), (2, 'Outfitters'), (3, 'Trading Co.')),
  land(k, name, city) AS (SELECT rowid - 1, Name, Capital FROM COUNTRY)
SELECT 2000 + i * 7,
       (SELECT w FROM first WHERE k = i % 10) || ' ' || (SELECT w FROM second WHERE k = (i * 3) % 4),
       (100 + i * 37) || ' ' || (SELECT w FROM first WHERE k = (i * 7) % 10) || ' Lane',
       (SELECT city FROM land WHERE k = (i * 5) % 12),
       printf('%05d', 10000 + i * 811),
       (SELECT name FROM land WHERE k = (i * 5) % 12),
       printf('%03d-%03d-%04d', 200 + i * 13 % 700, 100 + i * 29 % 900, 1000 + i * 457 % 9000),
       i % 3 = 0
FROM n;

CREATE TABLE PARTS (
  PartNo INTEGER NOT NULL PRIMARY KEY,
  VendorNo INTEGER,
  Description VARCHAR(30),
  OnHand INTEGER,
  OnOrder INTEGER,
  Cost MONEY,
  ListPrice MONEY,
  Picture GRAPHIC
);
CREATE INDEX ByVendor ON PARTS (VendorNo);
CREATE INDEX ByDescription ON PARTS (Description);
INSERT INTO PARTS (PartNo, VendorNo, Description, OnHand, OnOrder, Cost, ListPrice)
WITH RECURSIVE
  n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 119),
  kind(k, w) AS (VALUES (0, 'Spade'), (1, 'Rake'), (2, 'Hose Reel'), (3, 'Pruner'), (4, 'Lantern'),
                        (5, 'Watering Can'), (6, 'Trowel'), (7, 'Sprinkler'), (8, 'Wheelbarrow'), (9, 'Seed Tray'),
                        (10, 'Glove Pair'), (11, 'Planter')),
  grade(k, w) AS (VALUES (0, 'Basic'), (1, 'Home'), (2, 'Pro'), (3, 'Estate'), (4, 'Compact'))
SELECT 1000 + i * 13,
       2000 + ((i * 11) % 20) * 7,
       (SELECT w FROM grade WHERE k = (i / 12) % 5) || ' ' || (SELECT w FROM kind WHERE k = i % 12),
       (i * 37) % 250,
       CASE WHEN i % 4 = 0 THEN (i * 7) % 60 ELSE 0 END,
       round(4.5 + ((i * 7919) % 40000) / 100.0, 2),
       round((4.5 + ((i * 7919) % 40000) / 100.0) * 1.65, 2)
FROM n;

CREATE TABLE EMPLOYEE (
  EmpNo INTEGER NOT NULL PRIMARY KEY,
  LastName VARCHAR(20),
  FirstName VARCHAR(15),
  PhoneExt VARCHAR(4),
  HireDate DATE,
  StartTime TIME,
  Salary MONEY,
  Photo GRAPHIC
);
CREATE INDEX ByName ON EMPLOYEE (LastName, FirstName);
INSERT INTO EMPLOYEE (EmpNo, LastName, FirstName, PhoneExt, HireDate, StartTime, Salary)
WITH RECURSIVE
  n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 41),
  last(k, w) AS (VALUES (0, 'Ambergast'), (1, 'Brisco'), (2, 'Calloway'), (3, 'Drummel'), (4, 'Everly'),
                        (5, 'Farrowby'), (6, 'Grimsel'), (7, 'Haddleton'), (8, 'Ivers'), (9, 'Jessop'),
                        (10, 'Kettering'), (11, 'Lomax'), (12, 'Marwood'), (13, 'Nettles')),
  first(k, w) AS (VALUES (0, 'Alda'), (1, 'Bram'), (2, 'Cora'), (3, 'Dariel'), (4, 'Elsin'), (5, 'Fenn'),
                         (6, 'Gisla'), (7, 'Hollis'), (8, 'Ilse'), (9, 'Jory'), (10, 'Kaia'))
SELECT 1 + i * 3,
       (SELECT w FROM last WHERE k = (i * 5) % 14),
       (SELECT w FROM first WHERE k = (i * 7) % 11),
       printf('%d', 100 + (i * 53) % 900),
       date('2012-03-01', '+' || ((i * 97) % 4000) || ' days'),
       time('07:30:00', '+' || ((i * 15) % 120) || ' minutes'),
       round(24000 + ((i * 6151) % 56000), 2)
FROM n;

CREATE TABLE CUSTOMER (
  CustNo INTEGER NOT NULL PRIMARY KEY,
  Company VARCHAR(30),
  Addr1 VARCHAR(30),
  City VARCHAR(20),
  Zip VARCHAR(10),
  Country VARCHAR(24),
  Phone VARCHAR(15),
  Contact VARCHAR(20),
  TaxRate FLOAT,
  LastInvoiceDate DATETIME,
  Notes TEXT
);
CREATE INDEX ByCompany ON CUSTOMER (Company);
CREATE INDEX ByCountry ON CUSTOMER (Country, City);
INSERT INTO CUSTOMER
WITH RECURSIVE
  n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59),
  head(k, w) AS (VALUES (0, 'Sunny'), (1, 'Meadow'), (2, 'Orchard'), (3, 'Willow'), (4, 'Bramble'),
                        (5, 'Thistle'), (6, 'Clover'), (7, 'Heather'), (8, 'Acorn'), (9, 'Riverside'),
                        (10, 'Hillside'), (11, 'Foxglove')),
  tail(k, w) AS (VALUES (0, 'Garden Centre'), (1, 'Growers'), (2, 'Nursery'), (3, 'Landscaping'), (4, 'Allotments')),
  street(k, w) AS (VALUES (0, 'Mill Road'), (1, 'Church Street'), (2, 'Orchard Avenue'), (3, 'Well Lane'),
                          (4, 'Barn Row'), (5, 'Brook Walk')),
  person(k, w) AS (VALUES (0, 'Ona Pellig'), (1, 'Tam Rusker'), (2, 'Wida Cornes'), (3, 'Pavo Lind'),
                          (4, 'Ruth Abernal'), (5, 'Senn Marlo'), (6, 'Ivo Trask')),
  land(k, name, city) AS (SELECT rowid - 1, Name, Capital FROM COUNTRY)
SELECT 1200 + i * 21,
       (SELECT w FROM head WHERE k = i % 12) || ' ' || (SELECT w FROM tail WHERE k = (i * 3 + i / 12) % 5),
       (1 + (i * 73) % 900) || ' ' || (SELECT w FROM street WHERE k = (i * 5) % 6),
       (SELECT city FROM land WHERE k = (i * 7) % 12),
       printf('%05d', 20000 + (i * 1237) % 70000),
       (SELECT name FROM land WHERE k = (i * 7) % 12),
       printf('%03d-%03d-%04d', 300 + (i * 17) % 600, 200 + (i * 31) % 800, (i * 6007) % 10000),
       (SELECT w FROM person WHERE k = (i * 3) % 7),
       CASE WHEN i % 5 = 0 THEN 0 ELSE round(((i * 37) % 100) / 10.0, 1) END,
       datetime('2023-01-02 09:00:00', '+' || ((i * 131) % 700) || ' days', '+' || ((i * 47) % 480) || ' minutes'),
       CASE i % 4
         WHEN 0 THEN 'Prefers delivery before noon.' || char(13, 10) || 'Invoices in the first week of the month.'
         WHEN 1 THEN 'Long-standing customer since the shop opened.'
         WHEN 2 THEN NULL
         ELSE 'Ask for ' || (SELECT w FROM person WHERE k = (i * 3) % 7) || ' when calling.' || char(13, 10)
              || 'Closed on public holidays.' || char(13, 10) || 'Pays by bank transfer.'
       END
FROM n;

CREATE TABLE ORDERS (
  OrderNo INTEGER NOT NULL PRIMARY KEY,
  CustNo INTEGER NOT NULL,
  SaleDate DATETIME,
  ShipDate DATETIME,
  EmpNo INTEGER,
  ShipVia VARCHAR(7),
  Terms VARCHAR(6),
  PaymentMethod VARCHAR(7),
  ItemsTotal MONEY,
  TaxRate FLOAT,
  Freight MONEY,
  AmountPaid MONEY
);
CREATE INDEX ByCustNo ON ORDERS (CustNo);
CREATE INDEX BySaleDate ON ORDERS (SaleDate);
INSERT INTO ORDERS (OrderNo, CustNo, SaleDate, ShipDate, EmpNo, ShipVia, Terms, PaymentMethod, TaxRate, Freight)
WITH RECURSIVE
  n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599),
  via(k, w) AS (VALUES (0, 'Van'), (1, 'Post'), (2, 'Courier'), (3, 'Freight')),
  pay(k, w) AS (VALUES (0, 'Cash'), (1, 'Credit'), (2, 'Check'), (3, 'Invoice'))
SELECT 5000 + i,
       1200 + ((i * 17) % 60) * 21,
       datetime('2023-01-03 10:00:00', '+' || (i * 1.2) || ' days'),
       datetime('2023-01-03 10:00:00', '+' || (i * 1.2 + 2 + i % 9) || ' days'),
       1 + ((i * 11) % 42) * 3,
       (SELECT w FROM via WHERE k = (i * 3) % 4),
       CASE WHEN i % 3 = 0 THEN 'FOB' ELSE 'Net 30' END,
       (SELECT w FROM pay WHERE k = (i * 7) % 4),
       CASE WHEN i % 5 = 0 THEN 0 ELSE round(((i * 37) % 100) / 10.0, 1) END,
       round(((i * 389) % 6000) / 100.0, 2)
FROM n;

CREATE TABLE ITEMS (
  OrderNo INTEGER NOT NULL,
  ItemNo INTEGER NOT NULL,
  PartNo INTEGER,
  Qty INTEGER,
  Discount FLOAT,
  PRIMARY KEY (OrderNo, ItemNo)
);
CREATE INDEX ByPartNo ON ITEMS (PartNo);
INSERT INTO ITEMS
WITH RECURSIVE
  n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6)
SELECT o.OrderNo, n.i,
       1000 + ((o.OrderNo * 7 + n.i * 31) % 120) * 13,
       1 + (o.OrderNo * n.i) % 12,
       CASE WHEN (o.OrderNo + n.i) % 6 = 0 THEN 10 ELSE 0 END
FROM ORDERS o JOIN n ON n.i <= 1 + (o.OrderNo * 5) % 6;

UPDATE ORDERS SET ItemsTotal = (
  SELECT round(sum(i.Qty * p.ListPrice * (100 - i.Discount) / 100), 2)
  FROM ITEMS i JOIN PARTS p ON p.PartNo = i.PartNo WHERE i.OrderNo = ORDERS.OrderNo);
UPDATE ORDERS SET AmountPaid = CASE WHEN OrderNo % 7 = 0 THEN 0
  ELSE round(ItemsTotal * (1 + TaxRate / 100) + Freight, 2) END;

CREATE TEMP TABLE PICTURE (k INTEGER, Image BLOB);
INSERT INTO PICTURE VALUES
  (0, X'424DD60000000000000056000000280000001000000010000000010004000000000080000000130B0000130B00000800000000000000FFFFFF00000000002828C8003C8C2800C84628003CC8F000B4DCFA00285078000000007777000000000076666667000000766666666667000066666666666600076662222226667006666666666666607666666666666667766666666666666776666666666666677666616666166667066666666666666007666666666666700066666666666600007666666666670000007666666700000000007777000000'),
  (1, X'424DD60000000000000056000000280000001000000010000000010004000000000080000000130B0000130B00000800000000000000FFFFFF00000000002828C8003C8C2800C84628003CC8F000B4DCFA00285078003335557775555333000555777555500000055577755550000005557775555000000555777555500000055555554450000005555555445000000555555555500002222222222222200022222222222200000222222222200000002222222200000000022222200000000000222200000000000002200000000000000000000000'),
  (2, X'424DD60000000000000056000000280000001000000010000000010004000000000080000000130B0000130B00000800000000000000FFFFFF00000000002828C8003C8C2800C84628003CC8F000B4DCFA00285078003333333773333333000000077000000000000007700000000000000770000000000000077000000000000333333000000000333333330000000333333333300000033333333330000033333333333300000333333333300000033333333330000000333333330000000003333330000000000000000000000000000000000000');
UPDATE EMPLOYEE SET Photo = (SELECT Image FROM PICTURE WHERE k = 0) WHERE EmpNo % 4 = 1;
UPDATE PARTS SET Picture = (SELECT Image FROM PICTURE WHERE k = 1 + PartNo % 2) WHERE PartNo % 5 = 0;
DROP TABLE PICTURE;
