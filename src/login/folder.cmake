# Start-up, update, login, the phones' SDK bridges (docs/login.md).
