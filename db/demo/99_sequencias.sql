-- Every sequence that feeds a key continues after the highest key the demo wrote.
DO $$
DECLARE
  c record;
  v_max numeric;
BEGIN
  FOR c IN
    SELECT n.nspname AS esquema, t.relname AS tabela, a.attname AS coluna,
           substring(pg_get_expr(d.adbin, d.adrelid) FROM 'nextval\(''([^'']+)''') AS sequencia
      FROM pg_attrdef d
      JOIN pg_class t ON t.oid = d.adrelid
      JOIN pg_namespace n ON n.oid = t.relnamespace
      JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
     WHERE n.nspname LIKE 'zelta%' AND pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%'
  LOOP
    EXECUTE format('SELECT max(%I) FROM %I.%I', c.coluna, c.esquema, c.tabela) INTO v_max;
    IF v_max IS NOT NULL THEN
      PERFORM setval(c.sequencia, greatest(v_max, (SELECT s.last_value FROM pg_sequences s
                                                   WHERE quote_ident(s.schemaname) || '.' || quote_ident(s.sequencename) = c.sequencia
                                                      OR s.schemaname || '.' || s.sequencename = c.sequencia))::bigint);
    END IF;
  END LOOP;
END $$;
