# The table loader, row types and the rules that need only tables (docs/tables.md).
