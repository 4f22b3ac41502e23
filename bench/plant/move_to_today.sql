-- The plant's days move with the calendar: its last slaughter day (the orders still being
-- received) is always tomorrow, however long ago the plant was generated, so that the screens,
-- which open on tomorrow, find a plant's working day. Every date the generator wrote moves by the
-- same number of days; nothing moves when the plant is already on today's calendar.
\set ON_ERROR_STOP 1
SET session_replication_role = replica;
SET synchronous_commit = off;
SELECT current_date + 1 - max(data_abate)::date AS dias, current_date + 1 <> max(data_abate)::date AS mover
  FROM zelta_pec.ordem_compra_gado \gset
\if :mover
\echo moved the plant :dias days, to the calendar of today
UPDATE zelta_pec.ordem_compra_gado
   SET data_compra = data_compra + make_interval(days => :dias), data_abate = data_abate + make_interval(days => :dias);
UPDATE zelta_pec.recebimento_gado
   SET data_emissao = data_emissao + make_interval(days => :dias), data_embarque = data_embarque + make_interval(days => :dias),
       data_chegada = data_chegada + make_interval(days => :dias), data_fechamento = data_fechamento + make_interval(days => :dias);
UPDATE zelta_pec.pesagem_gado
   SET data_peso_bruto = data_peso_bruto + make_interval(days => :dias), data_tara = data_tara + make_interval(days => :dias),
       data_embarque = data_embarque + make_interval(days => :dias), data_chegada = data_chegada + make_interval(days => :dias),
       data = data + make_interval(days => :dias);
UPDATE zelta_pec.lote_abate SET data = data + make_interval(days => :dias);
UPDATE zelta_pec.nota_fiscal_produtor SET data_emissao = data_emissao + make_interval(days => :dias);
\endif
