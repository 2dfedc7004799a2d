-- A visit's state, with its details and its summary as stored objects. The marks of the steps on their way,
-- precallSending, shipPopKitSending and ivrSending, are added by the migrations.
CREATE TABLE IF NOT EXISTS schedules (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    precallComplete BOOLEAN,
    shipPopKitComplete BOOLEAN,
    readyForUpload BOOLEAN,
    availableOffline BOOLEAN,
    payrollComplete BOOLEAN,
    payrollSubmitted BOOLEAN,
    payrollSubmitDate TEXT,
    payrollComments TEXT,
    payrollSkipped BOOLEAN,
    ivrComplete BOOLEAN,
    details BLOB,
    summary BLOB,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
