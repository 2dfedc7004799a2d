ALTER TABLE schedules ADD COLUMN shipPopKitSending BOOLEAN;
