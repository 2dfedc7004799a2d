ALTER TABLE schedules ADD COLUMN precallSending BOOLEAN;
